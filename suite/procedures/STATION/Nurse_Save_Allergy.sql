-- Keeps the allergies of a patient (one row per hospital number): five
-- allergy codes ("" for a free slot) and the other allergies as text.
-- params: hospnum, allergy1, allergy2, allergy3, allergy4, allergy5, others
DELETE FROM PATIENT_DATA..tbMasterAllergies WHERE Hospnum = TRIM(:hospnum);
INSERT INTO PATIENT_DATA..tbMasterAllergies (Hospnum, AllergyID1, AllergyID2, AllergyID3, AllergyID4, AllergyID5, Others)
VALUES (TRIM(:hospnum), :allergy1, :allergy2, :allergy3, :allergy4, :allergy5, :others);
